/*
 * Puts the image in the interface's draw list on enabling.
 */
#include "platform/ui/Image.h"

namespace platform {

void Image::onEnable() {
    enableDrawing(DrawLayer::Interface, DrawKind::Image);
}

} // namespace platform
