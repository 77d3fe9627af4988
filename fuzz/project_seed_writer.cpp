// Writes a small seed corpus for the project reader fuzzer into the folder given as argument:
// a new page, a page that uses many fields with awkward texts, and a cut-off file.
#include "model/page_document.h"
#include "model/page_rules.h"
#include "model/run_state.h"
#include "project/project_writer.h"

#include <QDir>
#include <QString>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Starts from the state ResetPage leaves and then sets fields away from their defaults, including
// a title with characters outside the Basic Multilingual Plane.
vellumo::PageDocument BusyPage()
{
    using namespace vellumo;
    PageDocument doc;
    RunState run;
    ResetPage(doc, run);
    doc.PageTitle = u"Caf\u00e9 \u20ac \u0416 \U0001F600"_s;
    doc.BackgroundImageFile = u"C:\\Pictures\\back.gif"_s;
    doc.SnapSize = 25;
    doc.UserPalette.Swatch3 = {1, 2, 3};
    TextItem& box = doc.TextItems[0];
    box.Top = 70000;
    box.Left = 40;
    // The story mixes a quoted attribute, a CR LF break, runs of closing braces and numeric
    // character references.
    box.Content = u"<p class=\"a\">x, y\r\n}}} }}}} &#38; &#1046; \u03a9 &#125;</p>"_s;
    TextItem& cls = doc.TextItems[1];
    cls.Kind = 1;
    cls.Left = kClassLeft;
    ImageItem& image = doc.ImageItems[0];
    image.AltTag = u"a \"b\" &#38;amp; &#937;"_s;
    image.ImageFile = u"Q7b3Tp8Gs1.gif"_s;
    image.WebFileNameStart = 1;
    image.Width = 300;
    return doc;
}

// The seed name is joined to the corpus folder; the result is whether the atomic write reported
// success.
bool WriteSeed(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    return vellumo::WriteFileAtomically(dir.filePath(name), bytes).Ok();
}

}  // namespace

int main(int argc, char** argv)
{
    // Exit status 2 marks a wrong argument count, apart from 1 for a failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    vellumo::PageDocument newPage;
    vellumo::RunState run;
    vellumo::ResetPage(newPage, run);
    const QByteArray busy = vellumo::ProjectFileBytes(BusyPage());
    // The writes short-circuit, so after the first failure no later seed is written; the cut-off
    // seed is the first third of the busy page, e.g. 900 bytes give 300.
    const bool ok = WriteSeed(dir, u"new_page.vel4"_s, vellumo::ProjectFileBytes(newPage)) &&
                    WriteSeed(dir, u"busy_page.vel4"_s, busy) &&
                    WriteSeed(dir, u"cut_off.vel4"_s, busy.left(busy.size() / 3));
    return ok ? 0 : 1;
}
