// Renders every window of the program, for both models, to
// "<folder>/<window>_<model>.png", on the offscreen platform unless the
// environment chose another.
#include "app/core/OperatingState.h"
#include "tools/snapshot/WindowSnapshots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: snapshot FOLDER\n");
        // 2 means wrong usage, 1 that at least one picture failed, 0 that all were written.
        return 2;
    }
    // Must happen before QApplication is constructed, because Qt picks its platform plugin there.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));
    const struct {
        int model;
        const char* name;
    } models[] = {{core::ModelSingle, "single"}, {core::ModelDual, "dual"}};
    int failures = 0;
    for (const snapshot::WindowSnapshot& snapshot : snapshot::WindowSnapshots()) {
        for (const auto& model : models) {
            // Owns the window for this pass only; it is destroyed before the next build changes
            // the shared state.
            const snapshot::BuiltWindow built = snapshot.build(model.model);
            built.window->show();
            // Handles the events queued by show, so layout is settled before the grab.
            QApplication::processEvents();
            const QString file = folder.filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(snapshot.name), QLatin1String(model.name)));
            if (!built.window->grab().save(file)) {
                std::fprintf(stderr, "snapshot: cannot write %s\n", file.toLocal8Bit().constData());
                // A failed picture is counted and the loop goes on, so one bad file does not cost
                // the others.
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
