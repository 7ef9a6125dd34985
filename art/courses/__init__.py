"""The template cars that the child rebuilds. Each is one text file in cars/; docs/making-content.md has the form."""
