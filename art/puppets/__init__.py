"""Cut-out puppets: the pictures and skeletons of everything that moves by itself. See docs/skeletons.md."""
