// snapshot OUTPUT_FOLDER: renders every window of the program offscreen, for
// both receiver models and a few receiver states, into PNG files in
// OUTPUT_FOLDER, so that their looks can be checked without a display.
#include "tools/snapshot/SnapshotWindows.h"

#include <QApplication>

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: snapshot OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        snapshot::RenderWindows(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& error) {
        std::cerr << "snapshot: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
