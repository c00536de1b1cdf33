#pragma once

#include <QString>
#include <QTemporaryDir>

// A certificate and its private key, as PEM files.
struct ServerIdentity
{
    QString certificateFile;
    QString keyFile;
};

// A test certificate authority and server certificates for 127.0.0.1, made
// with the openssl command line in a temporary folder.
class TestCertificates
{
public:
    // Empty on success, else what went wrong.
    QString create();

    QString trustedCaFile() const;
    ServerIdentity trusted() const;  // signed by the trusted authority
    ServerIdentity stranger() const; // same name, signed by another authority
    ServerIdentity misnamed() const; // trusted authority, another host name

private:
    QString path(const QString &name) const;
    QString openssl(const QStringList &arguments) const;
    QString makeAuthority(const QString &name) const;
    QString makeServer(const QString &name, const QString &authority, const QString &altName) const;

    QTemporaryDir folder;
};
