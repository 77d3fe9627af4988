#include "generate/publish_plan.h"

#include "generate/output_files.h"
#include "generate/publish_paths.h"
#include "generate/published_style_sheet.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {
namespace {

using Kind = PublishProblem::Kind;

// A picture the page shows, with the address the page gives it.
struct PictureUse {
    QString Subject;  // the image box's name; empty for the background
    QString File;     // as the document holds it
    QString Source;   // that file on this computer
    QString Reference;
};

std::vector<PictureUse> PictureUses(const PageDocument& doc, const RunState& saved,
                                    const QString& programFolder)
{
    std::vector<PictureUse> uses;
    for (const ImageItem& image : doc.ImageItems) {
        if (!image.Placed) {
            continue;
        }
        // The example page's pictures live in the program folder, as in its ImageUrl.
        const QString source = image.ImageFile.startsWith(kExamplePicturePrefix)
                                   ? programFolder + u'/' + image.ImageFile
                                   : image.ImageFile;
        uses.push_back({image.Name, image.ImageFile, source, SavedImageSource(doc, saved, image)});
    }
    // The style sheet has a background picture rule for these modes only.
    if (doc.BackgroundImageMode >= 2 && doc.BackgroundImageMode <= 5) {
        uses.push_back(
            {{}, doc.BackgroundImageFile, doc.BackgroundImageFile, doc.BackgroundImageUrl});
    }
    return uses;
}

bool SameContents(const QString& first, const QString& second)
{
    QFile a(first);
    QFile b(second);
    if (a.size() != b.size() || !a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) {
        return false;
    }
    constexpr qint64 kPiece = qint64(1) << 16;
    while (!a.atEnd()) {
        const QByteArray piece = a.read(kPiece);
        if (piece.isEmpty() || piece != b.read(piece.size())) {
            return false;
        }
    }
    return true;
}

// Two boxes may show one picture, from one file or from two copies of it.
bool SamePicture(const QString& first, const QString& second)
{
    return QFileInfo(first).canonicalFilePath() == QFileInfo(second).canonicalFilePath() ||
           SameContents(first, second);
}

class PicturePlanner {
  public:
    PicturePlanner(PublishPlan& plan, bool linked) : plan_(plan), linked_(linked) {}

    void Place(const PictureUse& use)
    {
        if (use.File.isEmpty()) {
            return Report(Kind::NoPicture, use);
        }
        const FolderPlace place = PlaceInFolder(use.Reference);
        if (place.What == FolderPlace::Kind::OutsideFolder) {
            return Report(Kind::OutsideFolder, use);
        }
        if (place.What == FolderPlace::Kind::NoFile) {
            return Report(Kind::NoFileName, use);
        }
        const QFileInfo source(use.Source);
        if (!source.isAbsolute() || !source.isFile()) {
            return Report(Kind::Missing, use);
        }
        const QString& name = place.RelativePath;
        if (IsPageFile(name)) {
            return Report(Kind::PageFileName, use);
        }
        if (const QString file = FileOnTheWay(name); !file.isEmpty()) {
            return Report(Kind::InsideAFile, use, file);
        }
        if (const auto inside = taken_.lower_bound(name + u'/');
            inside != taken_.end() && inside->first.startsWith(name + u'/')) {
            return Report(Kind::NameOfAFolder, use, inside->first);
        }
        const auto taken = taken_.find(name);
        if (taken == taken_.end()) {
            taken_.emplace(name, plan_.Pictures.size());
            plan_.Pictures.push_back({name, use.Source, use.Subject});
            return;
        }
        const PictureCopy& holder = plan_.Pictures[taken->second];
        if (!SamePicture(holder.Source, use.Source)) {
            Report(Kind::SharedName, use, holder.Subject);
        }
    }

  private:
    bool IsPageFile(const QString& name) const
    {
        return name == kPublishedPageName || (linked_ && name == kPublishedStyleSheetName);
    }

    // A page file or a picture already placed whose name is one of the folders of `name`: the
    // folder cannot hold both.
    QString FileOnTheWay(const QString& name) const
    {
        for (qsizetype slash = name.indexOf(u'/'); slash > 0;
             slash = name.indexOf(u'/', slash + 1)) {
            const QString folder = name.first(slash);
            if (IsPageFile(folder) || taken_.count(folder) != 0) {
                return folder;
            }
        }
        return {};
    }

    void Report(Kind what, const PictureUse& use, const QString& other = {})
    {
        plan_.Problems.push_back({what, use.Subject, use.Reference, use.Source, other});
    }

    PublishPlan& plan_;
    bool linked_;
    std::map<QString, std::size_t> taken_;  // name in the folder -> its picture
};

// "Image box logo" at the start of a line, "image box logo" within one.
QString Label(const QString& subject)
{
    return subject.isEmpty() ? u"Background"_s : u"Image box "_s + subject;
}

QString Mention(const QString& subject)
{
    return subject.isEmpty() ? u"the background"_s : u"image box "_s + subject;
}

}  // namespace

QString DescribeProblem(const PublishProblem& problem)
{
    const QString who = Label(problem.Subject) + u": "_s;
    const QString refersAs = who + u"the page refers to its picture as "_s;
    switch (problem.What) {
    case Kind::NoPicture:
        return who + u"no picture has been chosen."_s;
    case Kind::Missing:
        return who + u"the picture "_s + problem.Path + u" is missing."_s;
    case Kind::OutsideFolder:
        return refersAs + problem.Reference + u", outside the folder."_s;
    case Kind::NoFileName:
        return refersAs + u'"' + problem.Reference + u"\", which names no file."_s;
    case Kind::SharedName:
        return refersAs + problem.Reference + u", the name of a different picture of "_s +
               Mention(problem.Other) + u"; the folder holds that one."_s;
    case Kind::PageFileName:
        return refersAs + problem.Reference + u", the name of the page's own file."_s;
    case Kind::InsideAFile:
        return refersAs + problem.Reference + u", inside a folder named "_s + problem.Other +
               u", which is a file of the page."_s;
    case Kind::NameOfAFolder:
        return refersAs + problem.Reference + u", the name of the folder that holds "_s +
               problem.Other + u"."_s;
    case Kind::NotAPlainFile:
        return u"Nothing was written to "_s + problem.Path +
               u": it is a link or a special file, which publishing leaves as it is."_s;
    case Kind::Unreadable:
        return who + u"the picture "_s + problem.Path + u" could not be read: "_s + problem.Other;
    case Kind::WriteFailed:
        return u"Could not write "_s + problem.Path + u": "_s + problem.Other;
    }
    return {};
}

namespace {

// The page refers to its background by the picture's full local address, which means nothing
// on a web server; the published page refers to the copy beside it instead.
PageDocument WithBackgroundBesideThePage(const PageDocument& doc)
{
    PageDocument published = doc;
    const QString file = doc.BackgroundImageFile;
    // Only "/" separates folders; a backslash belongs to the picture's name.
    const QString name = file.mid(file.lastIndexOf(u'/') + 1);
    if (!name.isEmpty()) {
        published.BackgroundImageUrl = QString::fromLatin1(QUrl::toPercentEncoding(name));
    }
    return published;
}

// The background's local address as the generated style sheet names it, when the page has a
// background picture rule; empty otherwise.
QString BackgroundRuleUrl(const PageDocument& doc)
{
    const bool ruled = doc.BackgroundImageMode >= 2 && doc.BackgroundImageMode <= 5;
    return ruled && !doc.BackgroundImageFile.isEmpty() ? doc.BackgroundImageUrl : QString();
}

}  // namespace

PublishPlan PlanPublish(const PageDocument& doc, const RunState& run, const PublishChoices& choices,
                        const QString& programFolder)
{
    // The page exactly as Save HTML writes it for these choices; the caller's run state keeps
    // the choices of its own last Save HTML.
    RunState saved = run;
    saved.EmbedStyleSheet = choices.EmbedStyleSheet ? kTrue : kFalse;
    saved.UseWebImagePath = choices.UseWebImagePath ? kTrue : kFalse;
    const PageDocument published = WithBackgroundBesideThePage(doc);
    const PageOutput output = GeneratePageOutput(published, saved, HtmlPurpose::Save, false);

    PublishPlan plan;
    plan.Pages.push_back({kPublishedPageName, output.PageBytes});
    QStringList sheetLocalAddresses;
    if (!choices.EmbedStyleSheet) {
        QByteArray sheet = output.StyleSheetBytes;
        if (choices.EditedStyleSheet) {
            const PublishedStyleSheet edited = PublishEditedStyleSheet(
                *choices.EditedStyleSheet, BackgroundRuleUrl(doc), published.BackgroundImageUrl);
            sheet = run.ModernPage == kTrue ? EncodeModernStyleSheetFile(edited.Text)
                                            : EncodeStyleSheetFile(edited.Text);
            sheetLocalAddresses = edited.LocalAddresses;
        }
        plan.Pages.push_back({kPublishedStyleSheetName, sheet});
    }
    PicturePlanner planner(plan, !choices.EmbedStyleSheet);
    for (const PictureUse& use : PictureUses(published, saved, programFolder)) {
        planner.Place(use);
    }
    for (const QString& address : sheetLocalAddresses) {
        plan.Problems.push_back(
            {Kind::OutsideFolder, {}, address, QUrl(address).toLocalFile(), {}});
    }
    return plan;
}

}  // namespace vellumo
