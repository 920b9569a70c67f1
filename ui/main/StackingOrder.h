#pragma once

#include <QWidget>

#include <vector>

// Stacks the controls of one container: where two overlap, the one added first lies on top, and
// frames, picture boxes, options, check boxes, text boxes and trees (windows of their own) lie above
// every label and image.
class StackingOrder {
public:
    void window(QWidget* w) { windows_.push_back(w); }
    void light(QWidget* w) { lights_.push_back(w); }

    void apply() const {
        for (auto it = lights_.rbegin(); it != lights_.rend(); ++it) {
            (*it)->raise();
        }
        for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
            (*it)->raise();
        }
    }

private:
    std::vector<QWidget*> windows_;
    std::vector<QWidget*> lights_;
};
