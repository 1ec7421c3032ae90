#include "save/Colors.h"

namespace Player {

Game::Color Colors::GetColor(std::string_view n) {
    if (n == "blue") {
        return blue.Color();
    }
    if (n == "green") {
        return green.Color();
    }
    if (n == "yellow") {
        return yellow.Color();
    }
    // The button says "purple" while the entry is called pink; "pink" itself is not a button name.
    if (n == "purple") {
        return pink.Color();
    }
    if (n == "red") {
        return red.Color();
    }
    if (n == "orange") {
        return orange.Color();
    }
    return blue.Color();
}

} // namespace Player
