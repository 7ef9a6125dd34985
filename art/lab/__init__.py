"""What the developer scenes show."""
