// Values of FrmText typed instead of stepped: a double click on the size, spacing, border or
// padding value opens a small field in the label's place; Enter writes the number within the
// limits of the value's step buttons and shows it as a step would, Escape leaves it.
#include "common/app_context.h"
#include "dialogs/frm_text.h"
#include "dialogs/in_place_field.h"

#include <QLabel>

#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace vellumo {

void FrmText::AddTypedValueFields()
{
    std::vector<std::pair<QLabel*, TypedValueField>> values{
        {lblFontSize_, {StepField::FontSize, BoxSide::Left}},
        {lblLetterSpace_, {StepField::LetterSpacing, BoxSide::Left}},
        {lblLinespace_, {StepField::LineSpacing, BoxSide::Left}},
    };
    for (BoxSide side : {BoxSide::Top, BoxSide::Left, BoxSide::Right, BoxSide::Bottom}) {
        const auto at = static_cast<std::size_t>(side);
        values.push_back({borderLabels_[at], {StepField::Border, side}});
        values.push_back({paddingLabels_[at], {StepField::Padding, side}});
    }
    for (const auto& value : values) {
        QLabel* label = value.first;
        const TypedValueField field = value.second;
        label->setToolTip(u"Double-click to type the value"_s);
        typedFields_.append(new InPlaceField(
            *label, *this,
            [this, field] { return TypedValueStartText(Item(), field, App().Run.NumberLocale); },
            [this, field](const QString& text) { return ApplyTypedText(field, text); }));
    }
}

bool FrmText::ApplyTypedText(TypedValueField field, const QString& text)
{
    const std::optional<int> value = ParseTypedValue(text, field);
    if (!value) {
        return false;
    }
    ApplyTypedValue(Item(), field, *value, App().Run.NumberLocale);
    ShowChangedValue(field.Field);
    return true;
}

void FrmText::CloseTypedValueFields()
{
    for (InPlaceField* field : typedFields_) {
        field->Close();
    }
}

}  // namespace vellumo
