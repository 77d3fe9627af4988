/*
 * Reads and writes one flag under a single settings key, and ties a menu entry, the page view and
 * the undo record together: the view follows the entry, the store follows each toggle, and page
 * changes repaint the view while the flag is on.
 */
#include "app/rendered_text_option.h"

#include "app/page_undo.h"
#include "app/settings_store.h"
#include "canvas/page_view.h"

#include <QAction>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

const QString kRenderedTextKey = u"View/RenderedText"_s;

}  // namespace

bool ReadRenderedTextOption(QSettings& store)
{
    // A store without the key, as on a first run, gives false.
    return store.value(kRenderedTextKey, false).toBool();
}

void WriteRenderedTextOption(QSettings& store, bool on)
{
    store.setValue(kRenderedTextKey, on);
    // Syncing here writes the value out at once instead of leaving it for the exit write.
    store.sync();
}

void ConnectRenderedTextOption(QAction& entry, PageView& view, PageUndo& undo)
{
    // The entry is checked before the toggled handler is connected, so setting it from the store
    // does not write the value straight back.
    entry.setChecked(ReadRenderedTextOption(*OpenSettingsStore()));
    view.SetRenderedText(entry.isChecked());
    QObject::connect(&entry, &QAction::toggled, &view, [&view](bool on) {
        view.SetRenderedText(on);
        WriteRenderedTextOption(*OpenSettingsStore(), on);
    });
    QObject::connect(&undo, &PageUndo::PageChanged, &view, [&view] {
        if (view.RenderedText()) {
            view.update();
        }
    });
}

}  // namespace vellumo
