"""The driving levels: their sprites, their sources and the files that the game reads."""
