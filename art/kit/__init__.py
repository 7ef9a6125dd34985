"""One palette and one set of drawing helpers, shared by every picture."""
