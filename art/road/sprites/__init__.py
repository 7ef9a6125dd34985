"""What a level is made of. Each sprite is one description of a picture and its body."""
