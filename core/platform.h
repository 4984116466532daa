#pragma once

#include "buildsettings.h"

#include <QString>

// The application's resources folder: share/glyphtrain beside the installed
// executable's bin folder, or resources/ beside the executable in the build
// tree. "" when there is neither.
QString ResourcesFolder();

// Hands an address to the system: a web address opens in the browser, a
// mailto: address in the mail client. Nothing is reported back.
void ShowURL(const QString &address);

namespace AppVersion {
// "1.3.0"
QString ShortVersion();
// The short version, a blank and the processor family: "1.3.0 x86_64".
QString LongVersion();
}

namespace MakerAddresses {
// The maker's order page: the store's address, the maker's code and lang=en.
QString OrderPage();
// The maker's web site: its home page, no path.
QString WebSite();
// A new mail to the author.
QString AuthorMail();
}
