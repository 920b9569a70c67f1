/*
 * Queues the notice to open from the event loop, not from the caller.
 */
#include "RecordsNoticeBox.h"

#include "FormQn.h"

#include <QTimer>

void showRecordsNotice(FormQn& form, const std::string& text) {
    QTimer::singleShot(0, &form, [&form, text] { form.messageBox(text, MessageButtons::Ok); });
}
