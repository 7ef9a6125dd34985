"""Turns the families of art/ into the files that the game reads."""
