"""Animals and people at the steering wheel."""
