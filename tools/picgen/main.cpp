// picgen OUTPUT_DIR: draws every built-in picture and writes it as a 24-bit
// bitmap file into OUTPUT_DIR (normally assets/), and the program icon into
// OUTPUT_DIR/icon: the icon images and their group directory for the
// Windows program's resources, the PNG icons for the Linux desktop.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "tools/picgen/bmp_writer.h"
#include "tools/picgen/icon.h"
#include "tools/picgen/picture_set.h"

namespace {

bool WriteFile(const QDir& outputDir, const QString& fileName, const QByteArray& bytes) {
  QFile file(outputDir.filePath(fileName));
  if (!QDir().mkpath(QFileInfo(file).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
      file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(file.fileName()));
    return false;
  }
  return true;
}

QByteArray AsBytes(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

QByteArray EncodePng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: picgen OUTPUT_DIR\n");
    return 2;
  }
  const QDir outputDir(QString::fromLocal8Bit(argv[1]));
  for (const picgen::Picture& picture : picgen::DrawAllPictures())
    if (!WriteFile(outputDir, picture.fileName, AsBytes(picgen::EncodeBmp24(picture.image)))) return 1;
  for (const picgen::IconFile& icon : picgen::EncodeProgramIcon())
    if (!WriteFile(outputDir, icon.fileName, AsBytes(icon.bytes))) return 1;
  for (const picgen::Picture& icon : picgen::DrawDesktopIcons())
    if (!WriteFile(outputDir, icon.fileName, EncodePng(icon.image))) return 1;
  return 0;
}
