"""Generator of the placeholder resource pack (see tools/README.md)."""
