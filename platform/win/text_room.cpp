// SPDX-License-Identifier: MIT
// Room for the accents of capitals. Qt places a line of text by the font's
// ascent, and in DejaVu Sans at the dialogs' pixel sizes the accents of
// capitals (Ã, É, Ô) reach a pixel above it: the top of a static or of a
// list's line cut them off, and an edit's selection clipped them. The
// dialog-unit layout stays as it is; the text moves down within its control
// where the control's height leaves room.

#include "platform/win/internal.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace win::detail {
namespace {

// Keeps a static's text below its top by the accents' room.
class StaticAccentRoom final : public QObject {
 public:
  explicit StaticAccentRoom(QLabel* label) : QObject(label), label_(label) {
    label->installEventFilter(this);
    Apply();
  }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) Apply();
    return false;
  }

  void Apply() {
    const QFontMetrics m(label_->font());
    const int room = std::clamp(label_->height() - m.height(), 0, AccentRoom(label_->font()));
    const QMargins margins(0, room, 0, 0);
    if (label_->contentsMargins() != margins) label_->setContentsMargins(margins);
  }

  QLabel* label_;
};

// A list's lines taller by the room above and below, the text centred:
// lines whose height the owner sets keep it.
class RoomyLines final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (!index.data(Qt::SizeHintRole).isValid()) size.rheight() += 2 * AccentRoom(option.font);
    return size;
  }
};

}  // namespace

int AccentRoom(const QFont& font) {
  static const QString capitals = QString::fromUtf8("ÁÀÂÃÄÉÊÍÓÔÕÚÜÇ");
  const QFontMetrics m(font);
  return std::max(0, -m.tightBoundingRect(capitals).top() - m.ascent());
}

void KeepAccentsInside(QLabel* label) {
  new StaticAccentRoom(label);  // a child of the static, deleted with it
}

void KeepAccentsInside(QAbstractItemView* list) { list->setItemDelegate(new RoomyLines(list)); }

// While any of an edit's text is selected, Qt clips all of it to the line of
// the font's ascent and descent, the selection's highlight too: the tops of
// the accents above it go. They are drawn into the room above the line, the
// selected ones on the highlight, which then spans the text's whole height.
void Edit::paintEvent(QPaintEvent* e) {
  QLineEdit::paintEvent(e);
  const QFont& shown = QLineEdit::font();  // not the handle's
  const int room = AccentRoom(shown);
  if (!hasSelectedText() || room == 0) return;
  QTextLayout layout(displayText(), shown);
  QTextOption option;
  option.setTextDirection(layoutDirection());
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  // Qt's cursor rectangle begins 5 pixels left of the cursor and at the top
  // of the font's line; the text's line begins higher where a fallback
  // font's ascent is taller.
  const QRect cursor = cursorRect();
  const QPointF origin(cursor.x() + 5 - qRound(line.cursorToX(cursorPosition())),
                       cursor.top() + fontMetrics().ascent() - qRound(line.ascent()));
  QStyleOptionFrame frame;
  initStyleOption(&frame);
  const QRect contents =
      style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).marginsRemoved(textMargins());
  const QRectF band = QRectF(contents.left(), origin.y() - room, contents.width(), room).intersected(contents);
  if (band.isEmpty()) return;
  const qreal start = origin.x() + line.cursorToX(selectionStart());
  const qreal end = origin.x() + line.cursorToX(selectionEnd());
  const QRectF selected =
      QRectF(std::min(start, end), band.top(), std::abs(end - start), band.height()).intersected(band);
  QPainterPath whole, highlighted;
  whole.addRect(band);
  highlighted.addRect(selected);
  const QPalette& colors = palette();  // in the group Qt paints with
  QPainter painter(this);
  painter.setClipPath(whole.subtracted(highlighted));
  painter.setPen(colors.color(QPalette::Text));
  layout.draw(&painter, origin);
  painter.setClipPath(highlighted);
  painter.fillRect(selected, colors.brush(QPalette::Highlight));
  painter.setPen(colors.color(QPalette::HighlightedText));
  layout.draw(&painter, origin);
}

}  // namespace win::detail
