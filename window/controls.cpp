// SPDX-License-Identifier: MIT
#include "controls.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace azimira {

CompassView::CompassView(QWidget* parent) : QWidget(parent) {
  card_ = QImage(kCardSize, kCardSize, QImage::Format_RGB32);
  card_.fill(Qt::white);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
}

void CompassView::SetNeedles(std::optional<CompassNeedles> needles) {
  needles_ = needles;
  deviceCard_ = QImage();
}

QImage CompassView::CardAt(double ratio) const {
  if (ratio == 1) return card_;
  if (deviceCard_.isNull() || deviceCard_.devicePixelRatio() != ratio)
    deviceCard_ = CompassCardAt(ratio, needles_);
  return deviceCard_;
}

void CompassView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // Device pixels per pixel of what is painted on (the screen's backing store, or a picture
  // taken of the window): the scale of the painter's device transform.
  const QTransform device = painter.deviceTransform();
  const double ratio =
      device.isScaling() && !device.isRotating() && device.m11() == device.m22() && device.m11() > 0
          ? device.m11()
          : 1;
  if (ratio == 1) {
    painter.drawImage(QRect(0, 0, card_.width(), card_.height()), card_);
    return;
  }
  // Drawn again at the screen's own resolution, one image pixel to one device pixel.
  painter.drawImage(QPointF(0, 0), CardAt(ratio));
}

void CompassView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked();
  QWidget::mouseDoubleClickEvent(event);
}

QSize BlankSpacedCaption::sizeHint() const {
  const QFontMetricsF metrics(font());
  qreal width = 0;
  for (const QChar c : text())
    width += c == QLatin1Char(' ') ? kBlankWidth : metrics.horizontalAdvance(c);
  return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(metrics.height())));
}

void BlankSpacedCaption::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetricsF metrics(font());
  const QString caption = text();
  qreal x = 0;
  qsizetype start = 0;
  while (start < caption.size()) {
    qsizetype end = start;
    const bool blanks = caption.at(start) == QLatin1Char(' ');
    while (end < caption.size() && (caption.at(end) == QLatin1Char(' ')) == blanks) ++end;
    const QString run = caption.mid(start, end - start);
    if (blanks) {
      x += kBlankWidth * run.size();
    } else {
      painter.drawText(QPointF(x, metrics.ascent()), run);
      x += metrics.horizontalAdvance(run);
    }
    start = end;
  }
}

bool LeaveOnTab(QWidget* picker, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  bool forward;
  if (key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier))
    forward = true;
  else if (key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Tab)
    forward = false;
  else
    return false;
  // Walk the chain to the next control, not inside the picker, that takes the focus by Tab.
  auto takesTab = [picker](QWidget* w) {
    return w != picker && !picker->isAncestorOf(w) && w->window() == picker->window() &&
           (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(picker->window()) &&
           w->isEnabled() && w->focusProxy() == nullptr;
  };
  QWidget* next = picker;
  do {
    next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
  } while (next != picker && !takesTab(next));
  next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  event->accept();
  return true;
}

PickerInput::PickerInput(QDateTimeEdit* picker, QLineEdit* text)
    : QObject(picker), picker_(picker), text_(text) {
  // Not focused by the wheel, so the wheel over a picker without focus changes nothing.
  picker_->setFocusPolicy(Qt::StrongFocus);
  picker_->installEventFilter(this);
  text_->installEventFilter(this);
}

void PickerInput::SelectSectionAt(QPoint position) {
  // The displayed text is digits with one separator between sections, so the section of a
  // place in it is the number of separators before that place.
  const int cursor = text_->cursorPositionAt(position);
  const QString shown = text_->text();
  int section = 0;
  for (int i = 0; i < cursor && i < shown.size(); ++i)
    if (!shown.at(i).isDigit()) ++section;
  section = std::clamp(section, 0, picker_->sectionCount() - 1);
  picker_->setCurrentSectionIndex(section);
  picker_->setSelectedSection(picker_->sectionAt(section));
}

bool PickerInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        if (!picker_->hasFocus()) picker_->setFocus(Qt::MouseFocusReason);
        SelectSectionAt(mouse->position().toPoint());
        return true;
      }
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease:
        // No dragging a selection across sections: the click's section stays selected.
        return (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton) ||
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      default:
        return false;
    }
  }
  if (watched != picker_) return false;
  switch (event->type()) {
    case QEvent::Wheel:
      if (picker_->hasFocus()) return false;
      event->ignore();
      return true;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        picker_->interpretText();
        emit enterPressed();
        return true;
      }
      return LeaveOnTab(picker_, event);
    }
    default:
      return false;
  }
}

namespace {

// The designed pickers are just wide enough for their text with the system control's own
// inner margins; the toolkit keeps 2 pixels inside the text field on either side as well, so
// the text did not fit and the field scrolled the year's first digit away. The text field of
// a picker has no frame of its own: the picker's frame keeps the text off its edge.
// On Windows a picker's digits are in Tahoma or, where it is missing, a Latin face of the same
// width rather than the Japanese interface face, whose digits are too wide for the picker.
void FitPickerText(QDateTimeEdit* picker, QLineEdit* text) {
#ifdef Q_OS_WIN
  QFont face = picker->font();
  QStringList families = face.families();
  const qsizetype after = std::min<qsizetype>(families.size(), 1);
  families.insert(after, QStringLiteral("Liberation Sans"));
  families.insert(after, QStringLiteral("Arial"));
  face.setFamilies(families);
  picker->setFont(face);
#else
  (void)picker;
#endif
  text->setTextMargins(-2, 0, -2, 0);
}

}  // namespace

PickerInput* EquipPicker(QDateTimeEdit* picker, QLineEdit* text) {
  auto* input = new PickerInput(picker, text);
  FitPickerText(picker, text);
  return input;
}

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {
  // The narrow face and margins let five characters (12.34, -12.5) fit 27 pixels.
  QFont face = font();
  face.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                    QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("IPAGothic")});
  face.setPixelSize(11);
  setFont(face);
  // The toolkit keeps 2 pixels inside the frame on either side; the system's edit control
  // keeps about 1 on the left and none on the right.
  setTextMargins(-1, 0, -2, 0);
  connect(this, &QLineEdit::textChanged, this, &EntryField::TextChanged);
}

bool EntryField::TextFits() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  const QMargins margins = textMargins();
  // The text area: the contents less the margins and the toolkit's 2 pixels a side, of which
  // one more pixel is kept for the cursor.
  const int room = contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
  return fontMetrics().horizontalAdvance(text()) <= room;
}

void EntryField::TextChanged() {
  setToolTip(TextFits() ? QString() : text());
}

void EntryField::SetText(const QString& text) {
  setText(text);
  // A text put in by the program is shown from its start unless the field is being edited.
  if (!hasFocus()) setCursorPosition(0);
}

void EntryField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Back to the start of the text once editing ends (not for a menu or a popup).
  if (event->reason() != Qt::PopupFocusReason) setCursorPosition(0);
}

void EntryField::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  setToolTip(TextFits() ? QString() : text());
}

ShapeBox::ShapeBox(QWidget* parent, QColor fill, QColor outline)
    : QWidget(parent), fill_(fill), outline_(outline) {
  setFocusPolicy(Qt::NoFocus);
}

void ShapeBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), fill_);
  painter.setPen(QPen(outline_, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace azimira
