#include "TestCertificates.h"

#include <QFile>
#include <QProcess>

namespace {

const QStringList NewEcKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

} // namespace

QString TestCertificates::create()
{
    if (!folder.isValid())
        return QStringLiteral("no temporary folder");
    for (const QString &error : {
             makeAuthority("ca"),
             makeAuthority("stranger-ca"),
             makeServer("server", "ca", "IP:127.0.0.1"),
             makeServer("stranger", "stranger-ca", "IP:127.0.0.1"),
             makeServer("misnamed", "ca", "DNS:elsewhere.invalid"),
         }) {
        if (!error.isEmpty())
            return error;
    }
    return {};
}

QString TestCertificates::trustedCaFile() const
{
    return path("ca.pem");
}

ServerIdentity TestCertificates::trusted() const
{
    return {path("server.pem"), path("server.key")};
}

ServerIdentity TestCertificates::stranger() const
{
    return {path("stranger.pem"), path("stranger.key")};
}

ServerIdentity TestCertificates::misnamed() const
{
    return {path("misnamed.pem"), path("misnamed.key")};
}

QString TestCertificates::path(const QString &name) const
{
    return folder.filePath(name);
}

QString TestCertificates::openssl(const QStringList &arguments) const
{
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.start("openssl", arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return QStringLiteral("openssl %1 failed: %2 %3")
            .arg(arguments.first(), process.errorString(), QString::fromLocal8Bit(process.readAllStandardError()));
    }
    return {};
}

QString TestCertificates::makeAuthority(const QString &name) const
{
    return openssl(QStringList{"req", "-x509"} + NewEcKey
                   + QStringList{"-keyout", name + ".key", "-out", name + ".pem", "-days", "2", "-subj",
                                 "/CN=Dhivoro test " + name, "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                                 "keyUsage=critical,keyCertSign,cRLSign"});
}

QString TestCertificates::makeServer(const QString &name, const QString &authority, const QString &altName) const
{
    QFile extensions(path(name + ".ext"));
    if (!extensions.open(QIODevice::WriteOnly))
        return extensions.errorString();
    extensions.write("basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nsubjectAltName=" + altName.toLatin1()
                     + '\n');
    extensions.close();

    const QString request =
        openssl(QStringList{"req", "-new"} + NewEcKey
                + QStringList{"-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=" + name});
    if (!request.isEmpty())
        return request;
    return openssl({"x509", "-req", "-in", name + ".csr", "-CA", authority + ".pem", "-CAkey", authority + ".key",
                    "-set_serial", "1", "-days", "2", "-extfile", name + ".ext", "-out", name + ".pem"});
}
