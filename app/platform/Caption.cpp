#include "platform/Caption.h"

#include <QLabel>

void SetCaption(QLabel& label, const QString& text)
{
    label.setText(text);
    if (label.accessibleDescription() != text)
        label.setAccessibleDescription(text);
}
