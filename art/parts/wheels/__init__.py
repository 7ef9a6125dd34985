"""Wheels, and the components that hold several."""
