/*
 * Copies the label's text, adds the line and sets it back; without a label nothing happens.
 */
#include "menus/MyLogger.h"

#include "platform/ui/TextLabel.h"

#include <string>

namespace Menus {

void MyLogger::Append(std::string_view t) {
    if (text == nullptr) {
        return;
    }
    std::string next = text->text();
    next += t;
    next += '\n';
    text->setText(std::move(next));
}

} // namespace Menus
