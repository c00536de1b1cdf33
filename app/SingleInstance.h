#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;
class QWidget;

// One running program per data folder. The first takes a lock file in the
// folder, held while it runs (the lock of a process that died is taken over),
// and listens under a name made from the folder's path; a later start on the
// same folder finds the lock taken, asks the running one to come to the
// front, and ends. Starts on other folders are independent.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the folder for this process: false when a running program has it,
    // which has then been asked to come to the front. A folder where no lock
    // can be made at all (a read-only one) leaves the program unguarded: true.
    bool Claim();

    // The name the program of a folder listens under.
    static QString ServerName(const QString &dataFolder);

signals:
    // A later start on the folder asked for the window.
    void RaiseRequested();

private:
    void askToRaise() const;

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};

// Shows the window on top, unminimised, with the focus.
void BringToFront(QWidget *window);
