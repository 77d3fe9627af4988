#include "example_stories.h"

using namespace Qt::Literals::StringLiterals;

namespace vellumo::tools {
namespace {

// The text editor ends its lines with CR LF; the stories are written here with plain line feeds
// for readability and take the editor's line ends on the way out. Only characters of the
// Windows-1252 code page are used; anything beyond it is an entity.
QString EditorLines(QString story)
{
    return story.replace(u"\n"_s, u"\r\n"_s);
}

}  // namespace

// The masthead and its tagline are two boxes, each with its own font, so that the page view,
// which shows a box in one font, shows them as the browser does.
QString MastheadStory()
{
    return EditorLines(u"Meadowbrook Garden Club"_s);
}

QString TaglineStory()
{
    return EditorLines(u"Growing together in the old orchard since 1987"_s);
}

QString NavigationStory()
{
    return EditorLines(
        uR"(<a href="index.html">Home</a>&nbsp;&nbsp;|&nbsp;&nbsp;<a href="events.html">Events</a>&nbsp;&nbsp;|&nbsp;&nbsp;<a href="gardens.html">Members' gardens</a>&nbsp;&nbsp;|&nbsp;&nbsp;<a href="tips.html">Growing tips</a>&nbsp;&nbsp;|&nbsp;&nbsp;<a href="contact.html">Join the club</a>)"_s);
}

QString WelcomeStory()
{
    return EditorLines(uR"(<div class="heading">Welcome to the orchard</div>
<p><span style="float:left; font-size:40pt; line-height:70%; padding-top:3pt">W</span>hether you grow prize dahlias or a single pot of basil on the windowsill, you are welcome at the <span class="highlight">Meadowbrook Garden Club</span>. We meet on the second Saturday of every month in the old orchard behind the village hall.</p>
<p>We swap seeds and cuttings, share tools, and lend a hand whenever a neighbour's garden needs one.</p>
<p><b>Coming up this season</b></p>
<ul>
<li>Spring seed swap – Saturday 12 April</li>
<li>Open gardens weekend – 14 and 15 June</li>
<li>Harvest supper and show – 20 September</li>
</ul>
New members can <a href="contact.html" title="How to join the club">join online</a> or simply come along to the next meeting.)"_s);
}

QString QuoteStory()
{
    return EditorLines(uR"("To plant a garden is to believe in tomorrow."<br />
<font color="#8C6A3C">– Audrey Hepburn</font>)"_s);
}

QString AboutStory()
{
    return EditorLines(uR"(<div class="heading">About this example page</div>
<p>This page was laid out in <b>Vellumo DTP</b>. Every part of it is a text box or an image box on the canvas: click one to see its properties, or double-click a text box to open its markup in the Text Editor.</p>
<p>The headings and the <span class="highlight">marked words</span> are <i>text classes</i>, applied with the Div and Span buttons. The link colours come from Link Style, and the pictures link to other pages of the site.</p>
<p>Press <b>F12</b> to see the page in your browser, or choose <b>Clear example page</b> from the Help menu to start a page of your own.</p>)"_s);
}

QString CaptionStory()
{
    return EditorLines(u"The long border in June, seen from the orchard gate."_s);
}

QString TipStory()
{
    return EditorLines(uR"(<div class="heading">Tip of the month</div>
<p>Sow sunflowers straight into the ground once the soil has warmed, 2&nbsp;cm deep and a hand's width apart.</p>
<p>Give each seedling a stake early: by August the tallest will be well over <b>two metres</b> high.</p>
<p>In autumn, leave a few heads standing for the finches.</p>
<p><a href="tips.html">More growing tips</a></p>)"_s);
}

QString FooterStory()
{
    return EditorLines(
        uR"(© Meadowbrook Garden Club&nbsp;&nbsp;·&nbsp;&nbsp;The Old Orchard, Church Lane&nbsp;&nbsp;·&nbsp;&nbsp;<a href="contact.html">Write to us</a><br />
Laid out with Vellumo DTP)"_s);
}

}  // namespace vellumo::tools
