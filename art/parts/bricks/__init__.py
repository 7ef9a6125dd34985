"""The parts that come in every brick colour: bricks, car bodies and windows."""
