"""The sources of every picture, sound, course and level. See docs/making-content.md."""
