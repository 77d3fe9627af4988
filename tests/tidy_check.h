// Checks a page with HTML Tidy, the validator Debian packages as "tidy", which reads HTML5.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace vellumo::testing {

struct TidyVerdict {
    bool Available = false;  // false: tidy is not installed (scripts/setup.sh installs it)
    QString Errors;          // tidy's error lines; warnings (obsolete markup) are not errors
};

inline TidyVerdict TidyErrors(const QByteArray& page)
{
    TidyVerdict verdict;
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (tidy.isEmpty()) {
        return verdict;
    }
    verdict.Available = true;
    QProcess process;
    // Errors only, to standard error; the page comes on standard input.
    process.start(tidy, {QStringLiteral("-q"), QStringLiteral("-e"), QStringLiteral("-utf8"),
                         QStringLiteral("--show-warnings"), QStringLiteral("no")});
    process.write(page);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        verdict.Errors = QStringLiteral("tidy did not finish");
        return verdict;
    }
    // Exit status 2 means errors; 0 and 1 none.
    if (process.exitCode() >= 2 || process.exitStatus() != QProcess::NormalExit) {
        verdict.Errors = QString::fromUtf8(process.readAllStandardError());
        if (verdict.Errors.isEmpty()) {
            verdict.Errors = QStringLiteral("tidy failed");
        }
    }
    return verdict;
}

}  // namespace vellumo::testing
