// SPDX-License-Identifier: MIT
#include "platform/win/gdi.h"

#include "platform/win/internal.h"

#include <QAbstractScrollArea>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace win {

struct DeviceContext {
  WindowHandle* window = nullptr;
  QPainter painter;
  HGDIOBJ pen = nullptr;
  HGDIOBJ brush = nullptr;
  HFONT font = nullptr;
  QPoint position;
  COLORREF background = RGB(255, 255, 255);
  COLORREF text = RGB(0, 0, 0);
  int background_mode = OPAQUE;
};

struct Bitmap::Impl {
  QImage image;
};

namespace {

// The screen's pixel where a place in the top-level window (in its pixels)
// falls, as Qt rounds the widgets' edges.
int Snap(double place) { return static_cast<int>(std::floor(place + 0.5)); }

COLORREF ColorRef(QRgb p) {
  return RGB(static_cast<unsigned>(qRed(p)), static_cast<unsigned>(qGreen(p)), static_cast<unsigned>(qBlue(p)));
}

QColor Colour(COLORREF c) {
  return QColor(static_cast<int>(GetRValue(c)), static_cast<int>(GetGValue(c)), static_cast<int>(GetBValue(c)));
}

const GdiObject* Stock(int which) {
  static const std::array<GdiObject, 9> stock{{
      {GdiObject::Brush, 0, 1, RGB(255, 255, 255)},
      {GdiObject::Brush, 0, 1, RGB(192, 192, 192)},
      {GdiObject::Brush, 0, 1, RGB(128, 128, 128)},
      {GdiObject::Brush, 0, 1, RGB(64, 64, 64)},
      {GdiObject::Brush, 0, 1, RGB(0, 0, 0)},
      {GdiObject::Brush, 1, 1, 0},
      {GdiObject::Pen, PS_SOLID, 1, RGB(255, 255, 255)},
      {GdiObject::Pen, PS_SOLID, 1, RGB(0, 0, 0)},
      {GdiObject::Pen, PS_NULL, 1, 0},
  }};
  return which >= 0 && which < static_cast<int>(stock.size()) ? &stock[static_cast<std::size_t>(which)] : nullptr;
}

bool HasPen(const DeviceContext* dc) { return dc->pen && dc->pen->style != PS_NULL; }
bool HasBrush(const DeviceContext* dc) { return dc->brush && dc->brush->style == 0; }

const Canvas& CanvasOf(const DeviceContext* dc) { return *dc->window->canvas; }

int PenWidth(const DeviceContext* dc) { return std::max(1, dc->pen->width); }

// A pen's width in the picture's pixels: the same along every line and every
// side, whatever falls where (a unit of the window may be 1 or 2 pixels at 1.25).
int DevicePenWidth(const DeviceContext* dc) { return std::max(1, Snap(PenWidth(dc) * CanvasOf(dc).ratio)); }

// A pen in the current pen's colour and style, `width` pixels of the picture
// wide: a cosmetic one-pixel pen, or a wider one whose stroke lies inside
// the shape's rectangle once that is inset by half of it.
QPen ShapePen(const DeviceContext* dc, int width) {
  QPen pen(Colour(dc->pen->color));
  pen.setWidth(width);
  pen.setCosmetic(width == 1);
  pen.setStyle(dc->pen->style == PS_DOT ? Qt::DotLine : Qt::SolidLine);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

// The rectangle a shape's outline follows in the picture: at one pixel the
// platform's rectangle less its right and bottom edges, wider pens' centres
// half their width inside.
QRectF ShapeRect(const DeviceContext* dc, int left, int top, int right, int bottom, int width) {
  const QRect box = CanvasOf(dc).Device(QRect(left, top, right - left, bottom - top));
  if (width == 1) return QRectF(box.left(), box.top(), box.width() - 1, box.height() - 1);
  const double half = width / 2.0;
  return QRectF(box.left() + half, box.top() + half, std::max(0, box.width() - width),
                std::max(0, box.height() - width));
}

void SetShapeTools(DeviceContext* dc, int width) {
  dc->painter.setPen(HasPen(dc) ? ShapePen(dc, width) : QPen(Qt::NoPen));
  dc->painter.setBrush(HasBrush(dc) ? QBrush(Colour(dc->brush->color)) : QBrush(Qt::NoBrush));
}

// Drawing in the window's coordinates (text, pictures) while it lasts; the
// context's painter works in the picture's pixels otherwise.
class WindowUnits {
 public:
  explicit WindowUnits(DeviceContext* dc) : painter_(dc->painter) {
    painter_.save();
    const double r = CanvasOf(dc).ratio;
    painter_.setWorldTransform(QTransform::fromScale(r, r));
  }
  ~WindowUnits() { painter_.restore(); }
  WindowUnits(const WindowUnits&) = delete;
  WindowUnits& operator=(const WindowUnits&) = delete;

 private:
  QPainter& painter_;
};

// The widget that shows a window's picture: a scrolled control (an owner-drawn
// list) shows it in its viewport, which an update of the control itself does
// not repaint.
QWidget* Surface(WindowHandle* h) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(h->widget)) return area->viewport();
  return h->widget;
}

DeviceContext* Begin(WindowHandle* h) {
  if (!h || !h->canvas || h->canvas->active) return nullptr;
  h->canvas->active = std::make_unique<DeviceContext>();  // until EndPaint / ReleaseDC
  DeviceContext* dc = h->canvas->active.get();
  dc->window = h;
  dc->pen = Stock(BLACK_PEN);
  dc->brush = Stock(WHITE_BRUSH);
  dc->painter.begin(&h->canvas->image);
  dc->painter.setRenderHint(QPainter::Antialiasing, false);
  dc->painter.setFont(h->widget->font());
  return dc;
}

void End(WindowHandle* h) {
  h->canvas->active->painter.end();
  h->canvas->active.reset();
  if (!h->canvas->painting) Surface(h)->update();
}

}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() {
  if (active) active->painter.end();
}

int Canvas::X(int x) const { return Snap(origin.x() + x * ratio) - Snap(origin.x()); }
int Canvas::Y(int y) const { return Snap(origin.y() + y * ratio) - Snap(origin.y()); }

QRect Canvas::Device(const QRect& area) const {
  const int left = X(area.left()), top = Y(area.top());
  return QRect(left, top, X(area.left() + area.width()) - left, Y(area.top() + area.height()) - top);
}

void Canvas::Fill(const QRegion& area, const QColor& colour) {
  QPainter p(&image);
  for (const QRect& r : area) p.fillRect(Device(r), colour);
}

void Canvas::Show(QPainter& painter) const {
  if (ratio == 1.0) {
    painter.drawImage(0, 0, image);
    return;
  }
  // The same pixels, told their ratio: Qt then maps them one to one.
  QImage shown(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
  shown.setDevicePixelRatio(ratio);
  painter.drawImage(QPointF(0, 0), shown);
}

namespace detail {

PaintingScope::PaintingScope(WindowHandle* window) : window_(window) {
  if (!window->canvas) return;
  was_ = window->canvas->painting;
  window->canvas->painting = true;
}

PaintingScope::~PaintingScope() {
  WindowHandle* h = Live(window_);
  if (h && h->canvas) h->canvas->painting = was_;
}

void ResizeCanvas(WindowHandle* h, QSize size) {
  if (!h->canvas) h->canvas = std::make_unique<Canvas>();
  Canvas& c = *h->canvas;
  QWidget* surface = Surface(h);
  const double ratio = surface->devicePixelRatioF();
  const QPointF origin = ratio == 1.0 ? QPointF() : QPointF(surface->mapTo(surface->window(), QPoint(0, 0))) * ratio;
  if (c.active || (c.size == size && c.ratio == ratio && c.origin == origin && !c.image.isNull())) return;
  // Another screen's ratio, or another place on the pixels: the old picture is
  // of no use, the window paints again.
  const bool keep = c.ratio == ratio && c.origin == origin && !c.image.isNull();
  c.size = size;
  c.ratio = ratio;
  c.origin = origin;
  QImage next(c.Device(c.Rect()).size(), QImage::Format_RGB32);
  next.fill(h->widget->palette().color(QPalette::Window));
  if (keep) {
    QPainter p(&next);
    p.drawImage(0, 0, c.image);
  }
  c.image = std::move(next);
  c.invalid = QRegion(c.Rect());
  c.erase = true;
}

void PaintCanvas(WindowHandle* h, QWidget* widget) {
  ResizeCanvas(h, widget->size());
  Canvas& c = *h->canvas;
  const PaintingScope painting(h);
  if (!c.invalid.isEmpty() && !c.active) {
    HWND self = h;
    Deliver(h, WM_PAINT, 0, 0);
    if (!Live(self)) return;
    if (!c.invalid.isEmpty() && !c.active) {  // not painted: validate as the default procedure does
      if (c.erase) c.Fill(c.invalid, widget->palette().color(QPalette::Window));
      c.invalid = QRegion();
      c.erase = false;
    }
  }
  QPainter p(widget);
  c.Show(p);
}

}  // namespace detail

Font::Font(std::string_view face, int point_size, int weight, bool italic) : handle_(std::make_unique<FontHandle>()) {
  handle_->font = detail::TemplateFont(face, point_size);
  handle_->font.setWeight(weight >= FW_BOLD ? QFont::Bold : QFont::Normal);
  handle_->font.setItalic(italic);
}
Font::~Font() = default;
HFONT Font::get() const { return handle_.get(); }

Pen::Pen(int style, int width, COLORREF color)
    : object_(std::make_unique<GdiObject>(GdiObject{GdiObject::Pen, style, width, color})) {}
Pen::~Pen() = default;
HPEN Pen::get() const { return object_.get(); }

Brush::Brush(COLORREF color) : object_(std::make_unique<GdiObject>(GdiObject{GdiObject::Brush, 0, 1, color})) {}
Brush::~Brush() = default;
HBRUSH Brush::get() const { return object_.get(); }

HGDIOBJ GetStockObject(int which) { return Stock(which); }

Bitmap::Bitmap() : impl_(std::make_unique<Impl>()) {}
Bitmap::Bitmap(int width, int height, COLORREF fill) : impl_(std::make_unique<Impl>()) {
  impl_->image = QImage(width, height, QImage::Format_RGB32);
  impl_->image.fill(Colour(fill));
}
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(Bitmap&&) noexcept = default;
Bitmap& Bitmap::operator=(Bitmap&&) noexcept = default;
Bitmap Bitmap::Load(const std::string& path) {
  Bitmap b;
  b.impl_->image = QImage(detail::Q(path)).convertToFormat(QImage::Format_RGB32);
  return b;
}
bool Bitmap::empty() const { return !impl_ || impl_->image.isNull(); }
int Bitmap::width() const { return empty() ? 0 : impl_->image.width(); }
int Bitmap::height() const { return empty() ? 0 : impl_->image.height(); }
void Bitmap::set_pixel(int x, int y, COLORREF color) {
  if (!empty() && impl_->image.valid(x, y)) impl_->image.setPixelColor(x, y, Colour(color));
}

COLORREF Bitmap::pixel(int x, int y) const {
  if (empty() || !impl_->image.valid(x, y)) return RGB(0, 0, 0);
  return ColorRef(impl_->image.pixel(x, y));
}
void Bitmap::set_device_pixel_ratio(double ratio) {
  if (!empty() && ratio > 0) impl_->image.setDevicePixelRatio(ratio);
}

double DevicePixelRatio(HWND window) {
  WindowHandle* w = detail::Live(window);
  return w ? w->widget->devicePixelRatioF() : 1.0;
}

bool Image_SetBitmap(HWND image, const Bitmap& picture) {
  WindowHandle* w = detail::Live(image);
  if (!w || w->kind != WindowKind::Control || w->control != ControlKind::Image) return false;
  static_cast<detail::Image*>(w)->setPixmap(picture.empty() ? QPixmap() : QPixmap::fromImage(picture.impl()->image));
  return true;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  WindowHandle* h = detail::Live(window);
  if (!h || !h->canvas || !paint) return nullptr;
  Canvas& c = *h->canvas;
  DeviceContext* dc = Begin(h);
  if (!dc) return nullptr;
  QRect bounds = c.invalid.boundingRect();
  paint->hdc = dc;
  paint->erase = c.erase;
  paint->paint = RECT{bounds.left(), bounds.top(), bounds.left() + bounds.width(), bounds.top() + bounds.height()};
  if (c.erase)
    for (const QRect& r : c.invalid) dc->painter.fillRect(c.Device(r), h->widget->palette().color(QPalette::Window));
  c.invalid = QRegion();
  c.erase = false;
  return dc;
}

bool EndPaint(HWND window, const PAINTSTRUCT* paint) {
  WindowHandle* h = detail::Live(window);
  if (!h || !h->canvas || !paint || h->canvas->active.get() != paint->hdc || !paint->hdc) return false;
  End(h);
  return true;
}

HDC GetDC(HWND window) { return Begin(detail::Live(window)); }

int ReleaseDC(HWND window, HDC dc) {
  WindowHandle* h = detail::Live(window);
  if (!h || !h->canvas || !dc || h->canvas->active.get() != dc) return 0;
  End(h);
  return 1;
}

bool InvalidateRect(HWND window, const RECT* rect, bool erase) {
  WindowHandle* h = detail::Live(window);
  if (!h || !h->canvas) return false;
  QRect r = rect ? QRect(rect->left, rect->top, rect->width(), rect->height()) : h->canvas->Rect();
  h->canvas->invalid += r;
  h->canvas->erase = h->canvas->erase || erase;
  Surface(h)->update(r);
  return true;
}

bool UpdateWindow(HWND window) {
  WindowHandle* h = detail::Live(window);
  if (!h) return false;
  Surface(h)->repaint();
  return true;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (!dc || !object) return nullptr;
  HGDIOBJ& slot = object->kind == GdiObject::Pen ? dc->pen : dc->brush;
  return std::exchange(slot, object);
}

COLORREF SetBkColor(HDC dc, COLORREF color) { return dc ? std::exchange(dc->background, color) : 0; }
int SetBkMode(HDC dc, int mode) { return dc ? std::exchange(dc->background_mode, mode) : 0; }
COLORREF SetTextColor(HDC dc, COLORREF color) { return dc ? std::exchange(dc->text, color) : 0; }

HFONT SelectFont(HDC dc, HFONT font) {
  if (!dc) return nullptr;
  HFONT previous = std::exchange(dc->font, font);
  dc->painter.setFont(font ? font->font : dc->window->widget->font());
  return previous;
}

int FillRect(HDC dc, const RECT& rect, HBRUSH brush) {
  if (!dc || !brush || brush->kind != GdiObject::Brush) return 0;
  if (brush->style == 0)
    dc->painter.fillRect(CanvasOf(dc).Device(QRect(rect.left, rect.top, rect.width(), rect.height())),
                         Colour(brush->color));
  return 1;
}

bool Rectangle(HDC dc, int left, int top, int right, int bottom) {
  if (!dc || right <= left || bottom <= top) return dc != nullptr;
  const QRect box = CanvasOf(dc).Device(QRect(left, top, right - left, bottom - top));
  if (HasBrush(dc)) dc->painter.fillRect(box, Colour(dc->brush->color));
  if (HasPen(dc)) {
    dc->painter.setPen(ShapePen(dc, 1));
    dc->painter.setBrush(Qt::NoBrush);
    for (int k = 0; k < DevicePenWidth(dc) && 2 * k < box.width() && 2 * k < box.height(); ++k)
      dc->painter.drawRect(QRect(box.left() + k, box.top() + k, box.width() - 2 * k - 1, box.height() - 2 * k - 1));
  }
  return true;
}

bool Ellipse(HDC dc, int left, int top, int right, int bottom) {
  if (!dc) return false;
  const int width = HasPen(dc) ? DevicePenWidth(dc) : 1;
  SetShapeTools(dc, width);
  const QRectF shape = ShapeRect(dc, left, top, right, bottom, width);
  if (width == 1) dc->painter.drawEllipse(shape.toRect());
  else dc->painter.drawEllipse(shape);
  return true;
}

bool Pie(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  if (!dc) return false;
  double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
  auto angle = [&](int x, int y) { return std::atan2(cy - y, x - cx) * 180.0 / M_PI; };
  double start = angle(x1, y1), span = angle(x2, y2) - start;
  while (span <= 0) span += 360.0;
  const int width = HasPen(dc) ? DevicePenWidth(dc) : 1;
  SetShapeTools(dc, width);
  dc->painter.drawPie(ShapeRect(dc, left, top, right, bottom, width), static_cast<int>(std::lround(start * 16)),
                      static_cast<int>(std::lround(span * 16)));
  return true;
}

bool MoveToEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) return false;
  if (previous) *previous = POINT{dc->position.x(), dc->position.y()};
  dc->position = QPoint(x, y);
  return true;
}

bool LineTo(HDC dc, int x, int y) {
  if (!dc) return false;
  QPoint from = dc->position, to(x, y);
  dc->position = to;
  if (!HasPen(dc)) return true;
  const Canvas& c = CanvasOf(dc);
  if (PenWidth(dc) > 1) {
    const WindowUnits units(dc);
    QPen pen(Colour(dc->pen->color), PenWidth(dc));
    dc->painter.setPen(pen);
    dc->painter.drawLine(from, to);
    return true;
  }
  // One-unit lines: every point but the last, as the platform draws them, in
  // the picture's pixels. Across the line each point is the pen's width of
  // pixels, kept inside the picture: a line is as wide along all its length,
  // slanted or not, and at any edge. A unit may be more pixels than that
  // width: a line along a side is placed from the nearer edge of the window,
  // and from that edge alone (not from where the window lies), so that two
  // lines side by side at one edge (a raised edge) look as they do at the
  // other in any window.
  const int w = DevicePenWidth(dc);
  auto edge = [&](int at, int units, int pixels) {
    auto from_edge = [&](int k) { return Snap(k * c.ratio); };
    return 2 * at + 1 > units ? pixels - from_edge(units - 1 - at) - w : from_edge(at);
  };
  QPoint a(c.X(from.x()), c.Y(from.y())), b(c.X(to.x()), c.Y(to.y()));
  if (from.y() == to.y()) {
    a.setY(edge(from.y(), c.size.height(), c.image.height()));
    b.setY(a.y());
  }
  if (from.x() == to.x()) {
    a.setX(edge(from.x(), c.size.width(), c.image.width()));
    b.setX(a.x());
  }
  int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
  int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
  const bool flat = dx >= -dy;  // along x: each point a column of w pixels
  const QColor colour = Colour(dc->pen->color);
  auto inside = [w](int p, int size) { return p < size && p + w > size ? std::max(0, size - w) : p; };
  auto dot = [&](int px, int py) {
    if (flat) dc->painter.fillRect(QRect(px, inside(py, c.image.height()), 1, w), colour);
    else dc->painter.fillRect(QRect(inside(px, c.image.width()), py, w, 1), colour);
  };
  int err = dx + dy, px = a.x(), py = a.y(), n = 0;
  while (px != b.x() || py != b.y()) {
    if (dc->pen->style != PS_DOT || (n / w) % 2 == 0) dot(px, py);
    ++n;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      px += sx;
    }
    if (e2 <= dx) {
      err += dx;
      py += sy;
    }
  }
  return true;
}

bool TextOut(HDC dc, int x, int y, std::string_view text) {
  if (!dc) return false;
  QString s = detail::Q(text);
  QFontMetrics m(dc->painter.font());
  if (dc->background_mode == OPAQUE)
    dc->painter.fillRect(CanvasOf(dc).Device(QRect(x, y, m.horizontalAdvance(s), m.height())), Colour(dc->background));
  const WindowUnits units(dc);
  dc->painter.setPen(Colour(dc->text));
  dc->painter.drawText(x, y + m.ascent(), s);
  return true;
}

bool StretchBitmap(HDC dc, int x, int y, int width, int height, const Bitmap& bitmap) {
  if (!dc || bitmap.empty()) return false;
  dc->painter.drawImage(CanvasOf(dc).Device(QRect(x, y, width, height)), bitmap.impl()->image);
  return true;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  if (!dc || !dc->window->canvas->Rect().contains(x, y)) return 0xFFFFFFFFu;
  const Canvas& c = CanvasOf(dc);
  if (!c.image.valid(c.X(x), c.Y(y))) return 0xFFFFFFFFu;
  return ColorRef(c.image.pixel(c.X(x), c.Y(y)));
}

}  // namespace win
