#pragma once

class QLabel;
class QString;

// Sets what a label shows and hands the same text to screen readers as its description,
// so that a label named for its role ("m[1]") also says its value, and the change is
// announced.
void SetCaption(QLabel& label, const QString& text);
