#pragma once
// The About box's picture: twelve yellow five-pointed stars in a ring on
// black, drawn at start so the program needs no image file.
#include <QImage>

QImage StarRingPicture(int size = 800);
