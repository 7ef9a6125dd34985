"""The pictures of the scenes, their buttons and their popups."""
