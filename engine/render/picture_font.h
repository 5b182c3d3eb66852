#pragma once
// The font a front end draws its frames with, kept by the world for the game's own pictures of
// text (a page to keep or send): none where the front end draws no text.
namespace eng {

class TextRenderer;

struct PictureFont {
    TextRenderer* font = nullptr;
};

}  // namespace eng
