// picgen OUTPUT_DIR: draws every built-in picture and writes it as a 24-bit
// bitmap file into OUTPUT_DIR (normally assets/).

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "tools/picgen/bmp_writer.h"
#include "tools/picgen/picture_set.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: picgen OUTPUT_DIR\n");
    return 2;
  }
  const QDir outputDir(QString::fromLocal8Bit(argv[1]));
  for (const picgen::Picture& picture : picgen::DrawAllPictures()) {
    const std::vector<std::uint8_t> bytes = picgen::EncodeBmp24(picture.image);
    QFile file(outputDir.filePath(picture.fileName));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
      std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(file.fileName()));
      return 1;
    }
  }
  return 0;
}
