#include "app/widgets/uColorBox.h"

#include "app/widgets/uSystemColors.h"

#include <QColorDialog>
#include <QPainter>

namespace {

constexpr int CustomEntry = 0;
constexpr int EntryHeight = 16;
constexpr QSize SwatchSize(12, 12);

QPixmap Swatch(const QColor& Color, qreal Scale)
{
    QPixmap Picture(SwatchSize * Scale);
    Picture.setDevicePixelRatio(Scale);
    Picture.fill(Qt::darkGray);
    QPainter(&Picture).fillRect(QRect({}, SwatchSize).adjusted(1, 1, -1, -1), Color);
    return Picture;
}

} // namespace

TColorBox::TColorBox(QWidget* Parent) : QComboBox(Parent)
{
    setStyleSheet("combobox-popup: 0"); // a list that scrolls, not a menu as tall as the screen
    setMaxVisibleItems(16);
    setIconSize(SwatchSize);
    AddEntry("Custom...", clBlack);
    for (const TNamedColor& Named : ColorTable())
        if (!Named.ShownName.empty())
            AddEntry(QString::fromUtf8(Named.ShownName), Named.Value);

    connect(this, &QComboBox::activated, this, [this](int Entry) {
        if (Entry == CustomEntry)
            ChooseCustomColor();
    });
}

void TColorBox::SetSelected(TColor Color)
{
    for (int Entry = CustomEntry + 1; Entry < count(); ++Entry) {
        if (ColorAt(Entry) == Color) {
            setCurrentIndex(Entry);
            return;
        }
    }
    SetColorAt(CustomEntry, Color);
    setCurrentIndex(CustomEntry);
}

TColor TColorBox::ColorAt(int Entry) const
{
    return itemData(Entry).value<TColor>();
}

void TColorBox::AddEntry(const QString& Name, TColor Color)
{
    addItem(Name);
    setItemData(count() - 1, QSize(0, EntryHeight), Qt::SizeHintRole);
    SetColorAt(count() - 1, Color);
}

void TColorBox::SetColorAt(int Entry, TColor Color)
{
    const QPixmap Picture = Swatch(ToQColor(Color), devicePixelRatio());
    QIcon Icon(Picture);
    Icon.addPixmap(Picture, QIcon::Selected); // or the highlight would tint it
    setItemIcon(Entry, Icon);
    setItemData(Entry, QVariant::fromValue(Color));
}

void TColorBox::ChooseCustomColor()
{
    const QColor Preset = ToQColor(ColorAt(CustomEntry));
    QColorDialog::setCustomColor(0, Preset);
    if (const QColor Chosen = QColorDialog::getColor(Preset, window()); Chosen.isValid())
        SetColorAt(CustomEntry, FromQColor(Chosen));
}
