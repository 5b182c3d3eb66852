#pragma once
// OpenGL ES 2 as the window's GL context and the page's WebGL both offer it.
#include <GLES2/gl2.h>
