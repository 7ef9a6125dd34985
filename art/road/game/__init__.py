"""The road game: the pieces that it chains into one drive, and the worlds that they lie in."""
