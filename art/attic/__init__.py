"""The pictures and documents of the modules that no scene loads (src/attic)."""
