// Permission tests that mean the same for every user the tests run as. Root may write where
// the permissions say no, so as root the work runs in a child process that has given up root
// for the user "nobody"; as anyone else it runs here.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vellumo::testing {

inline uid_t UnprivilegedUser()
{
    const passwd* nobody = getpwnam("nobody");
    return nobody != nullptr ? nobody->pw_uid : 65534;
}

// Hands files and folders to the user the work runs as, so that its permissions are theirs.
// Does nothing unless the tests run as root.
inline bool GiveToUnprivilegedUser(const QStringList& paths)
{
    if (geteuid() != 0) {
        return true;
    }
    for (const QString& path : paths) {
        if (lchown(QFile::encodeName(path).constData(), UnprivilegedUser(), gid_t(-1)) != 0) {
            return false;
        }
    }
    return true;
}

// Runs `work` without root's rights and returns the text it returned (for instance a write's
// error), or nothing when a child could not be made to run it so.
inline std::optional<QString> RunUnprivileged(const std::function<QString()>& work)
{
    if (geteuid() != 0) {
        return work();
    }
    int channel[2];
    if (pipe(channel) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const uid_t user = UnprivilegedUser();
        if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0 ||
            geteuid() == 0) {
            _exit(2);
        }
        const QByteArray answer = work().toUtf8();
        const bool sent = write(channel[1], answer.constData(), answer.size()) == answer.size();
        _exit(sent ? 0 : 3);
    }
    close(channel[1]);
    QByteArray answer;
    char piece[1024];
    for (ssize_t got; (got = read(channel[0], piece, sizeof piece)) > 0;) {
        answer.append(piece, got);
    }
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(answer);
}

}  // namespace vellumo::testing
