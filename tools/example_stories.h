// The texts of the example page's boxes, as the text editor's buttons write them.
#pragma once

#include <QString>

namespace vellumo::tools {

QString MastheadStory();
QString TaglineStory();
QString NavigationStory();
QString WelcomeStory();
QString QuoteStory();
QString AboutStory();
QString CaptionStory();
QString TipStory();
QString FooterStory();

}  // namespace vellumo::tools
