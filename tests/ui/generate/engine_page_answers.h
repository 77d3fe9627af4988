// Asking a page shown by the browser engine what it shows, for the tests of the box preview and
// the Page View: a script's answer, waited for while the program runs, and the rectangle of a
// box as the page lays it out.
#pragma once

#include "generate/browser_engine.h"

#include <QString>
#include <QTest>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <optional>

namespace vellumo::testing {

// Generous: the first page starts the engine, which is slow on a loaded machine.
constexpr int kPageTimeoutMs = 30000;

// What the script gives, or an invalid value when the page does not answer.
inline QVariant Evaluate(QWidget& view, const QString& script)
{
    auto answer = std::make_shared<std::optional<QVariant>>();
    RunBrowserScript(view, script, [answer](const QVariant& value) { *answer = value; });
    (void)QTest::qWaitFor([&] { return answer->has_value(); }, kPageTimeoutMs);
    return answer->value_or(QVariant());
}

// Asks until the page answers `script` with `expected` and gives the last answer: the page the
// view loaded last may still be on its way. Only a failing test waits out the timeout.
inline QString AnswerOnceShown(QWidget& view, const QString& script, const QString& expected)
{
    QString answer;
    (void)QTest::qWaitFor(
        [&] {
            answer = Evaluate(view, script).toString();
            return answer == expected;
        },
        kPageTimeoutMs);
    return answer;
}

// "class left top width height" (in page pixels, wherever the page is scrolled) of the box
// whose class begins `expected`, once the page shows it so (or the last answer).
inline QString ShownBox(QWidget& view, const QString& expected)
{
    return AnswerOnceShown(
        view,
        QStringLiteral(
            "(function(){var e=document.querySelector('div.%1');if(!e)return '';"
            "var r=e.getBoundingClientRect();"
            "return [e.className,r.left+scrollX,r.top+scrollY,r.width,r.height].join(' ');})()")
            .arg(expected.section(u' ', 0, 0)),
        expected);
}

}  // namespace vellumo::testing
