#pragma once

#include "ClickableLabel.h"

// A transparent, captionless label laid over a picture as a click area. While disabled it lets
// clicks pass to whatever lies beneath it, so that two areas may share a square and the click
// reaches the enabled one whatever their stacking.
class ClickArea : public ClickableLabel {
    Q_OBJECT

public:
    // `showsButton`: a button is drawn beneath it, so the pointer turns into a pointing hand.
    ClickArea(const QString& name, const QRect& geometry, bool showsButton, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;
};
