// skingen OUTPUT_FOLDER: draws the skin bitmaps of the program into
// OUTPUT_FOLDER, with the resource collection that compiles them in.
#include "tools/skingen/SkinWriter.h"

#include <QGuiApplication>

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    // Fonts need a GUI application; the generator never shows a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: skingen OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        skingen::WriteSkin(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& error) {
        std::cerr << "skingen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
