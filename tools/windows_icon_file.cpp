#include "tools/windows_icon_file.h"

#include <QBuffer>
#include <QtEndian>

namespace {

constexpr int kLargest = 256;         // drawn as PNG; the others as bitmaps
constexpr int kDirectoryBytes = 6;    // reserved, type 1 (icon), number of pictures
constexpr int kEntryBytes = 16;       // one per picture
constexpr int kBitmapHeaderBytes = 40;  // BITMAPINFOHEADER

void Append16(QByteArray& bytes, quint16 value) {
  const quint16 little = qToLittleEndian(value);
  bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void Append32(QByteArray& bytes, quint32 value) {
  const quint32 little = qToLittleEndian(value);
  bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

int RowBytes(int bits) { return (bits + 31) / 32 * 4; }  // rows end on a 4-byte boundary

// The picture as an icon's bitmap: the header (height doubled, as the colour rows and the mask
// rows are counted together), the colour rows bottom up in blue, green, red order, then the
// transparency mask, all clear: the icon is opaque.
QByteArray Bitmap(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  const int side = rgb.width();
  const int colourRow = RowBytes(side * 24), maskRow = RowBytes(side);
  QByteArray bytes;
  Append32(bytes, kBitmapHeaderBytes);
  Append32(bytes, side);
  Append32(bytes, 2 * side);
  Append16(bytes, 1);   // planes
  Append16(bytes, 24);  // bits a pixel
  Append32(bytes, 0);   // uncompressed
  Append32(bytes, (colourRow + maskRow) * side);
  for (int unused = 0; unused < 4; ++unused) Append32(bytes, 0);  // resolution, palette
  for (int y = side - 1; y >= 0; --y) {
    QByteArray row(colourRow, '\0');
    const uchar* pixel = rgb.constScanLine(y);
    for (int x = 0; x < side; ++x) {
      row[3 * x] = char(pixel[3 * x + 2]);
      row[3 * x + 1] = char(pixel[3 * x + 1]);
      row[3 * x + 2] = char(pixel[3 * x]);
    }
    bytes.append(row);
  }
  bytes.append(QByteArray(maskRow * side, '\0'));
  return bytes;
}

QByteArray Png(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG")) return {};
  return bytes;
}

}  // namespace

QByteArray WindowsIconFile(const std::vector<QImage>& pictures) {
  std::vector<QByteArray> data;
  for (const QImage& picture : pictures) {
    const int side = picture.width();
    if (picture.height() != side || side <= 0 || side > kLargest) return {};
    data.push_back(side == kLargest ? Png(picture) : Bitmap(picture));
    if (data.back().isEmpty()) return {};
  }
  QByteArray file;
  Append16(file, 0);
  Append16(file, 1);
  Append16(file, quint16(pictures.size()));
  quint32 offset = kDirectoryBytes + kEntryBytes * quint32(pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const int side = pictures[i].width();
    file.append(char(side % kLargest));  // width and height, 0 standing for 256
    file.append(char(side % kLargest));
    file.append('\0');  // no palette
    file.append('\0');
    Append16(file, 1);   // planes
    Append16(file, 24);  // bits a pixel
    Append32(file, quint32(data[i].size()));
    Append32(file, offset);
    offset += quint32(data[i].size());
  }
  for (const QByteArray& picture : data) file.append(picture);
  return file;
}
