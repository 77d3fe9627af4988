/*
 * Builds the failed-write message, the fixed sentence, the path, then the reason after a blank
 * line, all with CR LF breaks, and shows it as an error box.
 */
#include "common/write_failure.h"

#include "common/app_context.h"
#include "common/message_box.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

QString WriteFailureText(const QString& path, const QString& reason)
{
    return u"Vellumo DTP could not write the file\r\n"_s + path + u"\r\n\r\n"_s + reason;
}

void ShowWriteFailure(AppContext& app, const QString& path, const QString& reason)
{
    ShowMessage(MainWindowWidget(app), kWriteFailedTitle, WriteFailureText(path, reason),
                MessageIcon::Error);
}

}  // namespace vellumo
