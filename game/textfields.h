#pragma once

class QLineEdit;

// Gives the marquee the system's fixed-pitch font, bold, at the largest size
// at which all 94 characters fit its field whatever the words. Every step then
// moves the text by exactly one cell.
void fitMarqueeFont(QLineEdit *marquee);
