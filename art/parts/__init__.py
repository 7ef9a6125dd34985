"""Everything a car is built from. See registry.py for how to add a part."""
