#pragma once

class QString;

// Hands `sentence` to the page's live region, which the browser's screen reader says as it
// changes; nothing off the browser.
void SayOnPage(const QString& sentence);
