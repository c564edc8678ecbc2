#pragma once
// Drives a real editor window on the offscreen platform as a level maker would: mouse
// presses and drags on the canvas at places given in twips, keys through the window.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "edit/editor_window.h"

namespace zorblax::edit::test {

class EditorDriver {
public:
    EditorDriver() {
        window.resize(1200, 800);
        window.show();
        QApplication::setActiveWindow(&window);
        (void)QTest::qWaitForWindowExposed(&window);
        window.canvas()->fitWindow();
    }

    LevelCanvas& canvas() { return *window.canvas(); }
    QPoint at(QPointF twips) { return canvas().toWidget(twips).toPoint(); }

    // Moves with the button held, in a few steps, as a hand does.
    void drag(QPointF fromTwips, QPointF toTwips, Qt::KeyboardModifiers mods = Qt::NoModifier,
              Qt::MouseButton button = Qt::LeftButton) {
        const QPoint from = at(fromTwips), to = at(toTwips);
        QTest::mousePress(&canvas(), button, mods, from);
        constexpr int kSteps = 5;
        for (int i = 1; i <= kSteps; ++i) {
            const QPointF p = from + QPointF(to - from) * i / kSteps;
            QMouseEvent move(QEvent::MouseMove, p, canvas().mapToGlobal(p), Qt::NoButton, button, mods);
            QApplication::sendEvent(&canvas(), &move);
        }
        QTest::mouseRelease(&canvas(), button, mods, to);
    }

    // The pointer over the canvas with no button held.
    void hover(QPointF twips) {
        const QPointF p = at(twips);
        QMouseEvent move(QEvent::MouseMove, p, canvas().mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&canvas(), &move);
    }

    void click(QPointF twips, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseClick(&canvas(), Qt::LeftButton, mods, at(twips));
    }

    // Through the window, so that its shortcuts see it as they would a real key.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(&window, k, mods); }
    void key(const QKeySequence& seq) { QTest::keySequence(&window, seq); }

    EditorWindow window;
};

}  // namespace zorblax::edit::test
