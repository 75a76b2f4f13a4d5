"""The font's vertical layout, shared by all its parts (font units, 1000 an em).

Two renderers decide these numbers.

The composite picture (symbols/PreviewImage.cpp) draws the two rows of a
composite frame one below the other and a bracket beside them, placing the
second row 0.78 line heights below the first and the bracket's edges 0.15 and
1.64 line heights below the top (plus a margin of a pixel or two), where a
line height is the font's ascent plus descent. The frame's rules must sit
where those fractions fall: the lower row's bottom rule centred on the
bracket's bottom edge, and the shared rule of the two rows and the bracket's
top edge each within a fraction of a pixel of one another from the smallest
paste size to the largest, despite the picture's fixed one-pixel offsets.

FreeType's auto-hinter (what most Linux desktops draw text with) snaps each
glyph's horizontal edges to pixels on its own, unless an edge lies in a blue
zone, which it snaps the same way in every glyph. Its zones are measured from
reference letters of the font: the tops of plain lower-case letters (x-height)
and the bottoms of plain letters (baseline) for the Latin range, the tops and
bottoms of the weld text above the line (Greek code points) for the Greek
range. So the frames' top rule lies on the x-height of both, the weld line on
the baseline, and the x-height is the same for both scripts, so that the
auto-hinter scales both alike.
"""

UPM = 1000

# Line height (ascent plus descent) and frame rule thickness; the rule is at
# least 0.6 px at 9 px, as light hinting leaves its thickness as it is.
LINE_HEIGHT = 1450
RULE = 70
# Where the top rule's centre lies relative to the bracket's top edge, apart
# from the picture's one-pixel offset between them, in font units (negative is
# higher). With this line height the top rule and the bracket's top edge stay
# within a pixel of each other from paste size 8 to 36, and the lower row's
# top rule stays within a rule's thickness of the upper row's bottom rule, so
# that the picture's one-pixel step between the rows never shows two lines.
TOP_RULE_OFFSET = -55

# The frames' top edge: the x-height of the plain lower case and the top of
# the weld text above the line.
X_HEIGHT = 470
FRAME_TOP = X_HEIGHT
# The picture's fractions, turned into distances below the ascent line.
_TOP_RULE_DEPTH = round(0.15 * LINE_HEIGHT + TOP_RULE_OFFSET - RULE / 2)
_BOTTOM_RULE_DEPTH = round(0.86 * LINE_HEIGHT + RULE / 2)
ASCENT = FRAME_TOP + _TOP_RULE_DEPTH
DESCENT = LINE_HEIGHT - ASCENT
FRAME_BOTTOM = ASCENT - _BOTTOM_RULE_DEPTH
FRAME_CENTRE = (FRAME_TOP + FRAME_BOTTOM) / 2

# The weld symbols' reference line stands on the baseline, as thick as the rules.
WELD_LINE_BOTTOM = 0
WELD_LINE = 70

# The composite column's large symbols are drawn 1.9 times the rows' size from
# the picture's top margin; centred here, they sit halfway down the bracket.
COMPOSITE_CENTRE = round(ASCENT - (0.15 + 1.64) / 2 * LINE_HEIGHT / 1.9)
